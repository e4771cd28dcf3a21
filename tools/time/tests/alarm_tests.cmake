# Tests of this group: plmk_add_test(...)
plmk_add_test(NAME tst_alarm SOURCES alarm_tests.cpp LIBS plmk_time plmk_app)
plmk_add_test(NAME tst_countdown_stoppuhr SOURCES countdown_stoppuhr_tests.cpp LIBS plmk_time plmk_app)
