kwendel_bench(gedcom LIBS kw_gedcom MAIN KERN)
