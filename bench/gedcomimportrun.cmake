kwendel_bench(gedcomimportrun LIBS kw_gedcom MAIN KERN)
