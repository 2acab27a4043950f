# payee dialog: its rules, and the window driven for real
kovrin_add_test(payers_payee_rules_test SOURCES payers/PayeeRulesTest.cpp)
kovrin_add_test(payers_payee_dialog_test WIDGETS SOURCES payers/PayeeDialogTest.cpp)
