kwendel_bench(gedcomexport LIBS kw_gedcom MAIN KERN)
