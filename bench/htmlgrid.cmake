kwendel_bench(htmlgrid LIBS kw_platform_ui MAIN VENSTER)
