kwendel_bench(teksten LIBS kw_foundation)
