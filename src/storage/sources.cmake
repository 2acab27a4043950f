# sources of storage
