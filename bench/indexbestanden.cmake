kwendel_bench(indexbestanden LIBS kw_storage)
