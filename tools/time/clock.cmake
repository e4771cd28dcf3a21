# Sources of this group: time zones, clock, world clock.
target_sources(plmk_time PRIVATE
  uhr_anmelden.cpp uhr_anmelden.h
  zeitzonen.cpp zeitzonen.h
  Tool_Uhrzeit.cpp Tool_Uhrzeit.h
  Tool_Weltzeituhr.cpp Tool_Weltzeituhr.h
  Tool_Weltzeituhr_Zeitzone2.cpp Tool_Weltzeituhr_Zeitzone2.h
)
target_link_libraries(plmk_time PRIVATE PkgConfig::ICU)
