kwendel_bench(matchantwoord LIBS kw_online)
