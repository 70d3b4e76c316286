kwendel_bench(teksttabellen LIBS kw_storage)
