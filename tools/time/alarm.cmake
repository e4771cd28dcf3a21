# Sources of this group: alarm, countdown, stopwatch.
target_sources(plmk_time PRIVATE
  alarm_anmelden.cpp alarm_anmelden.h
  alarm_logik.cpp alarm_logik.h
  alarm_regel.cpp alarm_regel.h
  countdown_logik.cpp countdown_logik.h
  stoppuhr_logik.cpp stoppuhr_logik.h
  zaehlerzeit.cpp zaehlerzeit.h
  benutzermeldung.cpp benutzermeldung.h
  benutzermeldung_fenster.cpp benutzermeldung_fenster.h
  anzeigeblock.cpp anzeigeblock.h
  start_stopp.cpp start_stopp.h
  Tool_Alarm.cpp Tool_Alarm.h
  Tool_Countdown.cpp Tool_Countdown.h
  Tool_Stoppuhr.cpp Tool_Stoppuhr.h)
