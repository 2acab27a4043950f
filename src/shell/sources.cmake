# sources of shell
