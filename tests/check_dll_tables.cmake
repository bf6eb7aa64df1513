# Fails unless the module exports exactly the seven hooks under their plain
# names, imports exactly the seven host functions from furn2.dll, nothing
# from a MinGW runtime DLL, and from Windows' own DLLs nothing outside the
# list below: what the module's code and the C++ runtime call. A thread
# library (winpthread) would bring AddVectoredExceptionHandler,
# SuspendThread and SetThreadContext, among others; libstdc++'s
# verbose terminate handler a demangler, setlocale, strerror and fputs.
cmake_policy(SET CMP0057 NEW)  # if(... IN_LIST ...)
set(allowed_imports
  # The module's own calls.
  user32.dll:EnumWindows user32.dll:GetClassNameA user32.dll:GetWindow user32.dll:InternalGetWindowText
  kernel32.dll:GetPrivateProfileStringA kernel32.dll:WritePrivateProfileStringA
  kernel32.dll:GetPrivateProfileStringW kernel32.dll:CreateFileA kernel32.dll:ReadFile
  user32.dll:GetWindowThreadProcessId kernel32.dll:OpenProcess
  kernel32.dll:GetFileAttributesA kernel32.dll:IsDBCSLeadByteEx kernel32.dll:GetACP
  kernel32.dll:WideCharToMultiByte kernel32.dll:MultiByteToWideChar
  # A window's program on Windows XP: psapi.dll from the system folder.
  kernel32.dll:GetSystemDirectoryA kernel32.dll:LoadLibraryA kernel32.dll:GetProcAddress
  # MinGW's startup and the C++ runtime: exceptions and their unwinding
  # (the Rtl functions on x86_64; on i686 the unwind tables' registration,
  # GetModuleHandleA), guarded statics and thread-local storage on the
  # win32 thread model.
  kernel32.dll:CloseHandle kernel32.dll:CreateSemaphoreW kernel32.dll:DeleteCriticalSection
  kernel32.dll:EnterCriticalSection kernel32.dll:FreeLibrary kernel32.dll:GetCurrentThreadId
  kernel32.dll:GetLastError kernel32.dll:GetModuleHandleA kernel32.dll:GetModuleHandleW
  kernel32.dll:GetProcAddress kernel32.dll:InitializeCriticalSection
  kernel32.dll:LeaveCriticalSection kernel32.dll:LoadLibraryA kernel32.dll:LoadLibraryW
  kernel32.dll:RaiseException kernel32.dll:ReleaseSemaphore
  kernel32.dll:RtlCaptureContext kernel32.dll:RtlLookupFunctionEntry kernel32.dll:RtlUnwindEx
  kernel32.dll:RtlVirtualUnwind kernel32.dll:SetLastError kernel32.dll:Sleep kernel32.dll:TlsAlloc
  kernel32.dll:TlsFree kernel32.dll:TlsGetValue kernel32.dll:TlsSetValue kernel32.dll:VirtualProtect
  kernel32.dll:VirtualQuery kernel32.dll:WaitForSingleObject
  # The C runtime the C++ runtime and MinGW's startup stand on (the
  # startup reports a failed relocation with vfprintf).
  msvcrt.dll:__iob_func msvcrt.dll:_amsg_exit msvcrt.dll:_close msvcrt.dll:_errno
  msvcrt.dll:_initterm msvcrt.dll:_iob msvcrt.dll:_lock msvcrt.dll:_read msvcrt.dll:_unlock
  msvcrt.dll:abort msvcrt.dll:calloc msvcrt.dll:free msvcrt.dll:fwrite msvcrt.dll:malloc
  msvcrt.dll:memchr msvcrt.dll:memcmp msvcrt.dll:memcpy msvcrt.dll:memmove msvcrt.dll:memset
  msvcrt.dll:realloc msvcrt.dll:strcmp msvcrt.dll:strlen msvcrt.dll:strncmp msvcrt.dll:vfprintf)

execute_process(COMMAND ${OBJDUMP} -p ${DLL} OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot read ${DLL}")
endif()
string(REPLACE "\n" ";" dump_lines "${dump}")

set(exports)
set(in_exports FALSE)
set(imports)
set(unexpected)
set(dlls)
set(current_dll)
foreach(line IN LISTS dump_lines)
  if(line MATCHES "\\[Ordinal/Name Pointer\\] Table")
    set(in_exports TRUE)
  elseif(in_exports AND line MATCHES "^[ \t]*\\[ *[0-9]+\\] +([^ ]+)$")
    list(APPEND exports ${CMAKE_MATCH_1})
  elseif(in_exports AND line STREQUAL "")
    set(in_exports FALSE)
  endif()
  if(line MATCHES "DLL Name: (.+)$")
    string(TOLOWER "${CMAKE_MATCH_1}" current_dll)
    list(APPEND dlls ${current_dll})
  elseif(current_dll AND line MATCHES "^[ \t]+[0-9a-f]+[ \t]+[0-9]+[ \t]+([A-Za-z_0-9@]+)$")
    if(current_dll STREQUAL "furn2.dll")
      list(APPEND imports ${CMAKE_MATCH_1})
    elseif(NOT "${current_dll}:${CMAKE_MATCH_1}" IN_LIST allowed_imports)
      list(APPEND unexpected "${current_dll}:${CMAKE_MATCH_1}")
    endif()
  endif()
endforeach()

list(SORT exports)
set(want_exports on_client on_command on_inet on_module on_onet on_wndproc on_world)
if(NOT exports STREQUAL want_exports)
  message(FATAL_ERROR "exports are [${exports}], want [${want_exports}]")
endif()

list(SORT imports)
set(want_imports f2_desctag_reg f2_desctag_set f2_desctag_unreg f2_moddocroot f2_modenable f2_netoutline f2_speak)
if(NOT imports STREQUAL want_imports)
  message(FATAL_ERROR "imports from furn2.dll are [${imports}], want [${want_imports}]")
endif()

if(unexpected)
  message(FATAL_ERROR "the module imports what neither its code nor the C++ runtime calls: ${unexpected}")
endif()

foreach(dll IN LISTS dlls)
  if(NOT dll MATCHES "^(furn2|kernel32|user32|msvcrt|advapi32|ntdll|api-ms-win-.*)\\.dll$")
    message(FATAL_ERROR "the module needs ${dll}, which a player's machine does not have")
  endif()
endforeach()
message(STATUS "exports: ${exports}")
message(STATUS "imports from furn2.dll: ${imports}")
message(STATUS "DLLs: ${dlls}")
