# The about window as a small library, so that the program and the tests link the same code.
# Included from the directory that builds the program (and, for now, from tests/).
include_guard(GLOBAL)

qt_add_library(zelvar_about STATIC
    ${CMAKE_CURRENT_LIST_DIR}/Unit2.h
    ${CMAKE_CURRENT_LIST_DIR}/Unit2.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../resources/Unit2.ui
)
set_target_properties(zelvar_about PROPERTIES
    AUTOUIC_SEARCH_PATHS ${CMAKE_CURRENT_LIST_DIR}/../resources)
target_include_directories(zelvar_about PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(zelvar_about PUBLIC zelvar_platform_ui zelvar_resources Qt6::Widgets)
