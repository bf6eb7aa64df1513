// The DLL's terminate handler. libstdc++'s default one, the "verbose"
// handler, prints the type of the exception that ended the process, which
// brings a demangler, printf and their imports into the DLL. Nothing the
// module throws leaves a hook, so the handler could only ever end a
// process that is past saving: a plain abort does that, with none of that
// code. Defining it here keeps libstdc++'s own out of the link.
#include <cstdlib>

namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}
