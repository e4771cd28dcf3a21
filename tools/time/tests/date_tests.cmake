# Tests of this group: date, calendar, three-month calendar.
plmk_add_test(NAME tst_datum SOURCES tst_datum.cpp LIBS plmk_time)
plmk_add_test(NAME tst_datum_fenster SOURCES tst_datum_fenster.cpp LIBS plmk_time plmk_app)
