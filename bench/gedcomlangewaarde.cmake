kwendel_bench(gedcomlangewaarde LIBS kw_gedcom MAIN KERN)
