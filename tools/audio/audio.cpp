// The audio tools start here.
