kwendel_bench(groepenbijwerken LIBS kw_database MAIN KERN)
