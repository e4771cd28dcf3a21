# Sources of this group: target_sources(plmk_time PRIVATE ...)
target_sources(plmk_time PRIVATE uhr_module.cpp)
