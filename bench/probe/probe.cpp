// The probe of the benchmarks' probe build (TRAINER_BENCH_PROBE): the
// program's own code is compiled there with room at the entry of each of its
// functions (one-byte NOPs, -fpatchable-function-entry), which runs as
// nothing until a function is named. When BENCH_SLOWER_IN names one
// ("Form65::Form65", "startup::run"), the probe writes a call to itself into
// that function's room as the process starts, and when a benchmark has armed
// work or a wait for the program's path now running, the first entry into
// that function spends it: processor work of the armed milliseconds, and a
// sleep of the armed milliseconds, then disarms. So a judge is shown to catch
// the program made slower where its work is done, without a line of the
// program changed, and a build that names no function runs the program's code
// at the cost of its NOPs alone.
//
// A function is found by the name its symbol demangles to, up to its
// parameters, in the symbol table of each object of the program loaded (the
// full one where the object has it, else its dynamic one): the functions local
// to a file (an unnamed namespace, static) are found as well as the exported
// ones, and each copy the compiler made of the function (a clone of it for
// known arguments) is patched beside it. A name that finds no function with
// room is an error at the process's start, never a proof silently not made.
#include "../cpu_work.h"
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cxxabi.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <memory>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

extern "C" {
// The work and the wait armed for the program's path now running, in
// milliseconds; set by the benchmark (bench::armedSlowerMs, armedWaitMs),
// spent and zeroed at the first entry into the named function, then noted
// (noteSpent).
double benchProbeWorkMs = 0;
double benchProbeWaitMs = 0;

// Called by the trampoline below from the named function's room.
__attribute__((visibility("hidden"), used)) void bench_probe_entered();
__attribute__((visibility("hidden"))) void bench_probe_trampoline();
}

// The named function's room calls here (movabs r11, trampoline; call r11):
// the function's arguments (rdi rsi rdx rcx r8 r9, rax for a variadic call's
// vector count, r10 for a static chain, xmm0-xmm7) are kept across the call
// to the probe, on a stack aligned to 16 bytes, and the return goes on into
// the function's body after the call in its room.
asm(R"(
    .text
    .globl bench_probe_trampoline
    .hidden bench_probe_trampoline
    .type bench_probe_trampoline, @function
    .p2align 4
bench_probe_trampoline:
    .cfi_startproc
    endbr64
    pushq %rbp
    .cfi_def_cfa_offset 16
    .cfi_offset %rbp, -16
    movq %rsp, %rbp
    .cfi_def_cfa_register %rbp
    pushq %rdi
    pushq %rsi
    pushq %rdx
    pushq %rcx
    pushq %r8
    pushq %r9
    pushq %rax
    pushq %r10
    andq $-16, %rsp
    subq $128, %rsp
    movaps %xmm0, 0(%rsp)
    movaps %xmm1, 16(%rsp)
    movaps %xmm2, 32(%rsp)
    movaps %xmm3, 48(%rsp)
    movaps %xmm4, 64(%rsp)
    movaps %xmm5, 80(%rsp)
    movaps %xmm6, 96(%rsp)
    movaps %xmm7, 112(%rsp)
    call bench_probe_entered
    movaps 0(%rsp), %xmm0
    movaps 16(%rsp), %xmm1
    movaps 32(%rsp), %xmm2
    movaps 48(%rsp), %xmm3
    movaps 64(%rsp), %xmm4
    movaps 80(%rsp), %xmm5
    movaps 96(%rsp), %xmm6
    movaps 112(%rsp), %xmm7
    leaq -64(%rbp), %rsp
    popq %r10
    popq %rax
    popq %r9
    popq %r8
    popq %rcx
    popq %rdx
    popq %rsi
    popq %rdi
    popq %rbp
    .cfi_def_cfa %rsp, 8
    ret
    .cfi_endproc
    .size bench_probe_trampoline, .-bench_probe_trampoline
)");

namespace {

// The room GCC leaves at each function entry of the probed code
// (-fpatchable-function-entry in CMakeLists.txt): one-byte NOPs, after an
// endbr64 where the code is built for indirect branch tracking. Its size is
// the value of the symbol bench_probe_room, which the link of each object
// built with room defines.
const char* const kRoomSymbol = "bench_probe_room";
constexpr unsigned char kNop = 0x90;
constexpr unsigned char kEndbr64[] = {0xf3, 0x0f, 0x1e, 0xfa};
// movabs r11, imm64 (49 bb + 8 bytes); call r11 (41 ff d3).
constexpr int kCallSize = 13;

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "bench probe: %s\n", what.c_str());
    std::fflush(stderr);
    std::_Exit(3);
}

void wait(double ms)
{
    timespec t{time_t(ms / 1e3), long(std::fmod(ms, 1e3) * 1e6)};
    while (nanosleep(&t, &t) != 0) {
    }
}

// Each spending noted as one byte added to the file BENCH_PROBE_SPENT_FILE
// names, which the benchmark reads, also where the program ran as a fresh
// process of its own.
void noteSpent()
{
    if (const char* path = std::getenv("BENCH_PROBE_SPENT_FILE")) {
        const int fd = open(path, O_WRONLY | O_APPEND | O_CREAT, 0600);
        if (fd >= 0) {
            [[maybe_unused]] const ssize_t n = write(fd, "x", 1);
            close(fd);
        }
    }
}

// A symbol's name demangled, or as it is where it is not mangled.
std::string demangled(const char* symbol)
{
    int status = 0;
    char* name = abi::__cxa_demangle(symbol, nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : symbol;
    std::free(name);
    return out;
}

// Whether a symbol's name demangles to `want` followed by its parameters (or
// by nothing).
bool named(const char* symbol, const std::string& want)
{
    const std::string name = demangled(symbol);
    return name.compare(0, want.size(), want) == 0 && (name.size() == want.size() || name[want.size()] == '(');
}

// A quick first look, before demangling every symbol of the program: a
// mangled name of a function in "A::b" holds "1A". Where it cannot tell
// (the name begins with no plain identifier, or with std, which mangles
// short), it lets the symbol through to `named`.
struct FirstWord {
    std::string mangled;
    explicit FirstWord(const std::string& want)
    {
        const auto end = std::find_if_not(want.begin(), want.end(),
                                          [](char c) { return std::isalnum((unsigned char)c) || c == '_'; });
        const std::string word(want.begin(), end);
        if (!word.empty() && !std::isdigit((unsigned char)word[0]) && word != "std")
            mangled = std::to_string(word.size()) + word;
        if (want.rfind("(anonymous namespace)", 0) == 0)
            mangled = "12_GLOBAL__N_1";
    }
    bool mayBe(const char* symbol) const
    {
        return mangled.empty() || std::strncmp(symbol, "_Z", 2) != 0 || std::strstr(symbol, mangled.c_str());
    }
};

// One object of the process read from its file: its full symbol table (else
// its dynamic one) and where the compiler left room at function entries.
class Object {
public:
    Object(const char* path, ElfW(Addr) base) : base_(base)
    {
        const int fd = open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        struct stat st {};
        if (fstat(fd, &st) == 0 && size_t(st.st_size) > sizeof(ElfW(Ehdr))) {
            void* map = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (map != MAP_FAILED) {
                file_ = static_cast<const unsigned char*>(map);
                size_ = size_t(st.st_size);
            }
        }
        close(fd);
        if (file_ && std::memcmp(file_, ELFMAG, SELFMAG) == 0)
            read();
    }
    ~Object()
    {
        if (file_)
            munmap(const_cast<unsigned char*>(file_), size_);
    }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // The room at each function entry of the object, in bytes; 0 when it
    // was not built with room (a library not the program's, a benchmark).
    size_t room() const { return room_; }

    // Every function whose name matches and whose entry holds the room, by
    // the address of its room; a part the compiler moved out of a function's
    // body (its cold path) is not an entry and is left. Any other match
    // without the room stops the run: its entry cannot be probed.
    template <typename Match>
    void find(const Match& match, std::vector<uintptr_t>& found) const
    {
        for (size_t i = 0; symbols_ && i < symbolCount_; ++i) {
            const ElfW(Sym)& s = symbols_[i];
            if (ELF64_ST_TYPE(s.st_info) != STT_FUNC || s.st_size == 0 || s.st_shndx == SHN_UNDEF ||
                s.st_name >= namesSize_ || !match(names_ + s.st_name))
                continue;
            auto* entry = reinterpret_cast<const unsigned char*>(base_ + s.st_value);
            if (std::memcmp(entry, kEndbr64, sizeof kEndbr64) == 0)
                entry += sizeof kEndbr64;
            if (std::all_of(entry, entry + room_, [](unsigned char b) { return b == kNop; }))
                found.push_back(reinterpret_cast<uintptr_t>(entry));
            else if (!std::strstr(demangled(names_ + s.st_name).c_str(), "[clone .cold"))
                fail("the entry of " + demangled(names_ + s.st_name) +
                     " does not hold the NOPs the probe build leaves there: nothing can be spent in it");
        }
    }

private:
    template <typename T>
    const T* at(ElfW(Off) offset, size_t count = 1) const
    {
        return offset + count * sizeof(T) <= size_ ? reinterpret_cast<const T*>(file_ + offset) : nullptr;
    }

    void read()
    {
        const auto* header = at<ElfW(Ehdr)>(0);
        const auto* sections = header ? at<ElfW(Shdr)>(header->e_shoff, header->e_shnum) : nullptr;
        if (!sections || header->e_shstrndx >= header->e_shnum)
            return;
        const ElfW(Shdr)* table = nullptr;
        for (int i = 0; i < header->e_shnum; ++i)
            if (sections[i].sh_type == SHT_SYMTAB || (sections[i].sh_type == SHT_DYNSYM && !table))
                table = &sections[i];
        if (!table || table->sh_link >= header->e_shnum)
            return;
        const ElfW(Shdr)& strings = sections[table->sh_link];
        symbolCount_ = table->sh_size / sizeof(ElfW(Sym));
        symbols_ = at<ElfW(Sym)>(table->sh_offset, symbolCount_);
        names_ = at<char>(strings.sh_offset, strings.sh_size);
        namesSize_ = strings.sh_size;
        if (!names_)
            symbols_ = nullptr;
        for (size_t i = 0; symbols_ && i < symbolCount_; ++i)
            if (symbols_[i].st_name < namesSize_ && std::strcmp(names_ + symbols_[i].st_name, kRoomSymbol) == 0)
                room_ = symbols_[i].st_value;
        if (room_ != 0 && room_ < size_t(kCallSize))
            fail("the probe build leaves " + std::to_string(room_) + " bytes at each entry, too few for its call");
    }

    ElfW(Addr) base_;
    const unsigned char* file_ = nullptr;
    size_t size_ = 0;
    const ElfW(Sym) * symbols_ = nullptr;
    size_t symbolCount_ = 0;
    const char* names_ = nullptr;
    size_t namesSize_ = 0;
    size_t room_ = 0;
};

struct Loaded {
    std::string path;
    ElfW(Addr) base;
};

std::vector<Loaded> loadedObjects()
{
    std::vector<Loaded> all;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            const bool main = info->dlpi_name == nullptr || info->dlpi_name[0] == '\0';
            static_cast<std::vector<Loaded>*>(out)->push_back(
                {main ? std::string("/proc/self/exe") : std::string(info->dlpi_name), info->dlpi_addr});
            return 0;
        },
        &all);
    return all;
}

// Writes the call to the trampoline into the room at `room` (found holding
// the compiler's NOPs); the NOPs after it run on.
void patch(uintptr_t room, const std::string& want)
{
    auto* code = reinterpret_cast<unsigned char*>(room);
    const long pageSize = sysconf(_SC_PAGESIZE);
    const uintptr_t first = room & ~uintptr_t(pageSize - 1);
    const size_t length = (room + kCallSize) - first;
    if (mprotect(reinterpret_cast<void*>(first), length, PROT_READ | PROT_WRITE | PROT_EXEC) != 0)
        fail("cannot make the code of " + want + " writable: " + std::strerror(errno));
    const auto target = reinterpret_cast<uint64_t>(&bench_probe_trampoline);
    unsigned char call[kCallSize] = {0x49, 0xbb, 0, 0, 0, 0, 0, 0, 0, 0, 0x41, 0xff, 0xd3};
    std::memcpy(call + 2, &target, sizeof target);
    std::memcpy(code, call, kCallSize);
    if (mprotect(reinterpret_cast<void*>(first), length, PROT_READ | PROT_EXEC) != 0)
        fail("cannot make the code of " + want + " read-only again: " + std::strerror(errno));
}

// At the process's start, before any code of the program runs (its libraries
// are all mapped by now, and no thread of it runs yet): the named function's
// rooms patched, or said on the error output when the name finds none.
__attribute__((constructor)) void patchNamed()
{
    const char* in = std::getenv("BENCH_SLOWER_IN");
    if (!in || !*in)
        return;
    const std::string want = in;
    std::vector<std::unique_ptr<Object>> probed;
    for (const Loaded& loaded : loadedObjects())
        if (auto object = std::make_unique<Object>(loaded.path.c_str(), loaded.base); object->room() != 0)
            probed.push_back(std::move(object));
    if (probed.empty())
        fail("BENCH_SLOWER_IN=" + want + ", but no code of this process was built with the probe's room");
    const FirstWord first(want);
    std::vector<uintptr_t> rooms;
    for (const auto& object : probed)
        object->find([&](const char* s) { return first.mayBe(s) && named(s, want); }, rooms);
    if (rooms.empty() && !first.mangled.empty())
        for (const auto& object : probed)
            object->find([&](const char* s) { return named(s, want); }, rooms);
    if (rooms.empty()) {
        // A benchmark that starts the program as a fresh process holds only
        // some of its code itself (with static libraries, what it uses): the
        // function may be in the child alone. Each judged line says in how
        // many rounds the function was entered, so a misspelt name reads as
        // entered in none; here it is said at once.
        std::fprintf(stderr, "bench probe: BENCH_SLOWER_IN=%s names no function of this process's probed code\n",
                     want.c_str());
        return;
    }
    std::sort(rooms.begin(), rooms.end());
    rooms.erase(std::unique(rooms.begin(), rooms.end()), rooms.end());
    for (const uintptr_t room : rooms)
        patch(room, want);
}

} // namespace

extern "C" void bench_probe_entered()
{
    double none = 0, workMs = 0, waitMs = 0;
    __atomic_exchange(&benchProbeWorkMs, &none, &workMs, __ATOMIC_SEQ_CST);
    __atomic_exchange(&benchProbeWaitMs, &none, &waitMs, __ATOMIC_SEQ_CST);
    if (workMs <= 0 && waitMs <= 0)
        return;
    if (workMs > 0)
        bench::spendProcessorMs(workMs);
    if (waitMs > 0)
        wait(waitMs);
    noteSpent();
}
