# Tests of this group: date, calendar, three-month calendar.
plmk_add_test(NAME tst_datum SOURCES datum_tst.cpp LIBS plmk_time)
plmk_add_test(NAME tst_datum_fenster SOURCES datum_fenster_tst.cpp LIBS plmk_time plmk_app)
