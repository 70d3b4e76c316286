kwendel_bench(gedcomimportgroei LIBS kw_gedcom MAIN KERN)
