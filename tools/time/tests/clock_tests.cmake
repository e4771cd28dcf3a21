# Tests of this group: plmk_add_test(...)
