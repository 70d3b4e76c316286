kwendel_bench(recordbestanden LIBS kw_storage)
