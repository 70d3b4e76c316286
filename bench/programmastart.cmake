kwendel_bench(programmastart LIBS kw_app)
