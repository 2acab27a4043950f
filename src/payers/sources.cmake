# sources of payers
