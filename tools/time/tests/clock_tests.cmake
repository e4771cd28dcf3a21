# Tests of this group: time zones, clock, world clock.
plmk_add_test(NAME tst_zeitzonen SOURCES zeitzonen_tests.cpp zeitzonen_testhilfen.h LIBS plmk_time)
plmk_add_test(NAME tst_uhrzeit SOURCES Tool_Uhrzeit_tests.cpp zeitzonen_testhilfen.h LIBS plmk_time plmk_app)
plmk_add_test(NAME tst_weltzeituhr SOURCES Tool_Weltzeituhr_tests.cpp zeitzonen_testhilfen.h LIBS plmk_time plmk_app)
