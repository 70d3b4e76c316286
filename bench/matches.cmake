kwendel_bench(matches LIBS kw_online)
