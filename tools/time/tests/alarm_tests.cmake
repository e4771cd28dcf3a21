# Tests of this group: plmk_add_test(...)
plmk_add_test(NAME tst_alarm SOURCES tst_alarm.cpp LIBS plmk_time plmk_app)
plmk_add_test(NAME tst_countdown_stoppuhr SOURCES tst_countdown_stoppuhr.cpp LIBS plmk_time plmk_app)
