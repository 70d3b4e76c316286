kwendel_bench(gedcomimport LIBS kw_gedcom MAIN KERN)
