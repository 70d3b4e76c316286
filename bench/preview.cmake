kwendel_bench(preview LIBS kw_reports_ui MAIN VENSTER)
