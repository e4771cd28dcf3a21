# Sources of this group: alarm, countdown, stopwatch.
target_sources(plmk_time PRIVATE
  alarm_anmelden.cpp
  alarm_regel.cpp alarm_regel.h
  anzeigeblock.cpp anzeigeblock.h
  countdown_logik.cpp countdown_logik.h
  Tool_Alarm.cpp Tool_Alarm.h
  Tool_Countdown.cpp Tool_Countdown.h
  Tool_Stoppuhr.cpp Tool_Stoppuhr.h)
