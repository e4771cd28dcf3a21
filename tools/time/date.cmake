# Sources of this group: date, calendar, three-month calendar.
target_sources(plmk_time PRIVATE
  datum_anmelden.cpp datum_anmelden.h
  datum_logik.cpp datum_logik.h
  tagespruefer.cpp tagespruefer.h
  kalender_3mk_logik.cpp kalender_3mk_logik.h
  Tool_Datum.cpp Tool_Datum.h
  Tool_Kalender.cpp Tool_Kalender.h
  Tool_Kalender_3MK.cpp Tool_Kalender_3MK.h
  Tool_Kalender_3MK_Filter.cpp Tool_Kalender_3MK_Filter.h)
