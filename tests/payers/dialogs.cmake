# payer dialog: its rules, and the real window
kovrin_add_test(payers_payer_rules_test SOURCES payers/PayerRulesTest.cpp)
kovrin_add_test(payers_payer_dialog_test WIDGETS SOURCES payers/PayerDialogTest.cpp)
