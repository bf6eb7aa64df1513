/* The 32-bit DLL's exception tables, kept with its own unwinder.

   The i686 compilers unwind with DWARF-2 tables, which each module must
   register with an unwinder at start-up. GCC's start-up code (crtbegin)
   registers them with a libgcc_s_dw2-1.dll that is already in the
   process, if there is one: many hobby modules bring that DLL into the
   host. The DLL links its own copy of the unwinder, though, and that copy
   would then know none of the DLL's frames: the first exception inside a
   hook, which the hook's guard should catch, would end the host.

   So where such a DLL is loaded, the tables are registered with the DLL's
   own unwinder too, from a marker placed at the start of this DLL's part
   of the tables (this file comes first in the link), and taken off again
   when the DLL is unloaded. Where no such DLL is loaded, crtbegin has
   registered them with the DLL's own unwinder already. */
#include <windows.h>

/* The DLL's own copy of the unwinder (libgcc, linked statically). */
void __register_frame_info(const void* begin, void* object);
void* __deregister_frame_info(const void* begin);

/* The start of the tables of every object linked after this one: an empty
   array in the table section, before any other object's entries. */
static const char tables_begin[] __attribute__((section(".eh_frame"), aligned(4), used)) = {};

/* The unwinder's bookkeeping for one registration (struct object, six
   pointers in GCC 12), with room to spare. */
static void* registration[16];
static int registered;

__attribute__((constructor)) static void register_with_own_unwinder(void)
{
    if (GetModuleHandleA("libgcc_s_dw2-1.dll")) {
        __register_frame_info(tables_begin, registration);
        registered = 1;
    }
}

__attribute__((destructor)) static void deregister_from_own_unwinder(void)
{
    if (registered)
        __deregister_frame_info(tables_begin);
    registered = 0;
}
