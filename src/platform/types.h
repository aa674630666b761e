// Fixed-width integers for code that runs both as a real-mode DOS program
// (Open Watcom, where int is 16 bits and long 32) and on the host (where
// int is 32 bits and long may be 64).
#ifndef RUK_PLATFORM_TYPES_H
#define RUK_PLATFORM_TYPES_H

typedef unsigned char u8;
typedef unsigned short u16;
typedef signed char s8;
typedef short s16;
#ifdef __WATCOMC__
typedef unsigned long u32;
typedef long s32;
#else
typedef unsigned int u32;
typedef int s32;
#endif

// A check made while compiling: an array of -1 elements does not compile.
#define RUK_CHECK(name, condition) typedef char name[(condition) ? 1 : -1]
RUK_CHECK(IntegerWidths, sizeof(u16) == 2 && sizeof(u32) == 4);

// A routine that does not return, for both compilers.
#ifdef __WATCOMC__
#define NO_RETURN __declspec(aborts)
#else
#define NO_RETURN __attribute__((noreturn))
#endif

inline u8 Low(u16 w) { return (u8)w; }
inline u8 High(u16 w) { return (u8)(w >> 8); }
inline u16 Word(u8 high, u8 low) { return (u16)(high << 8 | low); }

#endif
