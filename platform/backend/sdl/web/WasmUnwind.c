/* The landing-pad glue of WebAssembly exceptions, for a build with threads.

   Every catch site the compiler emits writes its landing-pad index and exception table into one
   plain global, __wasm_lpad_context, and reads the personality's answer (the selector) back from
   it. The toolchain's own copy of this glue declares that global thread-local, so in a build
   with threads the two sides look at different memory: catch (...) still works, but every typed
   catch misses and the exception escapes to the page. This copy keeps the context where the
   compiled code looks for it. Defining every function of the glue here means the library's copy
   is never linked.

   The context is shared by all threads, as the compiled code has it: two threads unwinding at
   the very same moment could mix their answers. The page's thread is the one that throws (bad
   input, a failed component); on the workers an exception is a rare failed task. */
#include <stddef.h>
#include <stdint.h>
#include <unwind.h>

#ifdef __wasm_exception_handling__

_Unwind_Reason_Code __gxx_personality_wasm0(int version, _Unwind_Action actions,
                                            uint64_t exceptionClass,
                                            struct _Unwind_Exception* exception,
                                            struct _Unwind_Context* context);

struct _Unwind_LandingPadContext {
    uintptr_t lpad_index; /* written by the catch site */
    uintptr_t lsda;       /* written by the catch site */
    uintptr_t selector;   /* written by the personality */
};

struct _Unwind_LandingPadContext __wasm_lpad_context;

_Unwind_Reason_Code _Unwind_CallPersonality(void* exceptionPointer) {
    struct _Unwind_Exception* exception = (struct _Unwind_Exception*)exceptionPointer;
    __wasm_lpad_context.selector = 0;
    /* WebAssembly unwinds in one phase: the cleanup phase. */
    return __gxx_personality_wasm0(1, _UA_CLEANUP_PHASE, exception->exception_class, exception,
                                   (struct _Unwind_Context*)&__wasm_lpad_context);
}

_Unwind_Reason_Code _Unwind_RaiseException(struct _Unwind_Exception* exception) {
    __builtin_wasm_throw(0, exception);
}

void _Unwind_DeleteException(struct _Unwind_Exception* exception) {
    if (exception->exception_cleanup != NULL)
        exception->exception_cleanup(_URC_FOREIGN_EXCEPTION_CAUGHT, exception);
}

/* The personality sets only the selector, its register 1. */
void _Unwind_SetGR(struct _Unwind_Context* context, int index, _Unwind_Word value) {
    if (index == 1)
        ((struct _Unwind_LandingPadContext*)context)->selector = value;
}

/* The personality takes the result less one as a one-based call-site index. */
_Unwind_Word _Unwind_GetIP(struct _Unwind_Context* context) {
    return ((struct _Unwind_LandingPadContext*)context)->lpad_index + 2;
}

void _Unwind_SetIP(struct _Unwind_Context* context, _Unwind_Word value) {
    (void)context;
    (void)value;
}

void* _Unwind_GetLanguageSpecificData(struct _Unwind_Context* context) {
    return (void*)((struct _Unwind_LandingPadContext*)context)->lsda;
}

_Unwind_Ptr _Unwind_GetRegionStart(struct _Unwind_Context* context) {
    (void)context;
    return 0;
}

#endif
