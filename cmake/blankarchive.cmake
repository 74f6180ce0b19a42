# Makes the blank archive from the schema when the schema is newer, and puts a copy into the program's folder when
# there is none, or when the one there is still the blank made last time: one that differs from it holds somebody's
# work, and stays as it is.
# Takes SQLITE3_SHELL, SCHEMA, BLANK (the build's own blank) and SHIPPED (the one in the program's folder).

set(previous "")
if(EXISTS ${BLANK})
    file(SHA256 ${BLANK} previous)
endif()
if(NOT EXISTS ${BLANK} OR ${SCHEMA} IS_NEWER_THAN ${BLANK} OR ${CMAKE_CURRENT_LIST_FILE} IS_NEWER_THAN ${BLANK})
    file(REMOVE ${BLANK}.new)
    execute_process(COMMAND ${SQLITE3_SHELL} -bail ${BLANK}.new INPUT_FILE ${SCHEMA} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${SCHEMA} did not make an archive")
    endif()
    file(RENAME ${BLANK}.new ${BLANK})
endif()
file(SHA256 ${BLANK} made)

set(replace FALSE)
if(NOT EXISTS ${SHIPPED})
    set(replace TRUE)
elseif(NOT made STREQUAL previous)
    file(SHA256 ${SHIPPED} shipped)
    if(shipped STREQUAL previous)
        set(replace TRUE)
    else()
        message(STATUS "${SHIPPED} is not the blank archive made last, and stays as it is; the new one is ${BLANK}")
    endif()
endif()
if(replace)
    file(COPY_FILE ${BLANK} ${SHIPPED}.new)
    file(RENAME ${SHIPPED}.new ${SHIPPED})
endif()
