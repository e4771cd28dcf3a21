# Sources of this group: target_sources(plmk_time PRIVATE ...)
target_sources(plmk_time PRIVATE
  zaehl_module.cpp
  alarm_regel.cpp alarm_regel.h
  alarm_gemeinsam.cpp alarm_gemeinsam.h
  countdown_zaehler.cpp countdown_zaehler.h
  Tool_Alarm.cpp Tool_Alarm.h
  Tool_Countdown.cpp Tool_Countdown.h
  Tool_Stoppuhr.cpp Tool_Stoppuhr.h)
