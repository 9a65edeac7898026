# The Linux libraries the platform stand-ins are written on.
pkg_check_modules(ORBITRIX_PKG REQUIRED IMPORTED_TARGET
  libplist-2.0 cairo pangocairo fontconfig sdl2 librsvg-2.0 expat libcurl icu-uc icu-i18n lapacke poppler-glib libqpdf libjpeg)
find_package(Threads REQUIRED)
find_library(OPENBLAS_LIB openblas REQUIRED)
find_library(LITEHTML_LIB litehtml)
find_library(GUMBO_LIB gumbo)

add_library(orbitrix_deps INTERFACE)
target_link_libraries(orbitrix_deps INTERFACE PkgConfig::ORBITRIX_PKG ${OPENBLAS_LIB} Threads::Threads ${CMAKE_DL_LIBS})
if(LITEHTML_LIB)
  target_link_libraries(orbitrix_deps INTERFACE ${LITEHTML_LIB})
  if(GUMBO_LIB)
    target_link_libraries(orbitrix_deps INTERFACE ${GUMBO_LIB})
  endif()
endif()
