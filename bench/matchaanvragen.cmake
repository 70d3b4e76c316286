kwendel_bench(matchaanvragen LIBS kw_online)
