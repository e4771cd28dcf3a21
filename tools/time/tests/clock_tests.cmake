# Tests of this group: time zones, clock, world clock.
plmk_add_test(NAME tst_zeitzonen SOURCES tst_zeitzonen.cpp zeitzonen_testhilfen.h LIBS plmk_time)
plmk_add_test(NAME tst_uhrzeit SOURCES tst_uhrzeit.cpp zeitzonen_testhilfen.h LIBS plmk_time plmk_app)
plmk_add_test(NAME tst_weltzeituhr SOURCES tst_weltzeituhr.cpp zeitzonen_testhilfen.h LIBS plmk_time plmk_app)
