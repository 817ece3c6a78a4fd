/*
 * Runs a Lua module in an interpreter of its own and copies what it returns into a DataValue. One
 * memory allowance serves both the interpreter and the copying, and a hook limits the
 * instructions. The copy is made recursively and owns its contents, so it outlives the
 * interpreter. Failures inside the reader gain the module's path on their way out.
 */
#include "engine/core/Error.h"
#include "engine/core/Handle.h"
#include "engine/io/Files.h"
#include "engine/runtime/DataValue.h"

#include <lua.hpp>

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace engine {
namespace {

/// Twenty times the largest that the game ships.
constexpr std::uintmax_t largestModule = 1 << 20;
constexpr std::size_t memoryLimit = 32 << 20;
constexpr int instructionLimit = 2'000'000;
constexpr int depthLimit = 64;

/// Bytes that may still be taken. Nothing is given back, which also bounds the time that copying can take.
struct Allowance {
    std::size_t left = memoryLimit;

    [[nodiscard]] bool take(std::size_t bytes) {
        if (bytes > left)
            return false;
        left -= bytes;
        return true;
    }
};

void* allocate(void* allowance, void* block, std::size_t oldSize, std::size_t size) {
    if (size == 0) {
        std::free(block);
        return nullptr;
    }
    // For a new block Lua passes a kind of object as the old size, not a length, so that number
    // must not be counted. Growing a block from 100 to 160 bytes takes 60.
    const std::size_t held = block ? oldSize : 0;
    if (size > held && !static_cast<Allowance*>(allowance)->take(size - held))
        return nullptr;
    return std::realloc(block, size);
}

// The error jumps out of the running module to `lua_pcall`, which returns it as a message.
void interrupt(lua_State* lua, lua_Debug*) {
    luaL_error(lua, "it runs too long");
}

/// Whole numbers, other numbers, texts and truth values, each kind ascending.
auto rank(const DataValue::Entry& entry) {
    using Rank = std::tuple<int, std::int64_t, double, std::string_view>;
    // Keys "b", 1.5, 2 and 1 come out as 1, 2, 1.5, "b". The last case takes the key to be a truth
    // value, which holds because `tableAt` refuses tables as keys.
    const auto& key = entry.key.variant();
    if (const auto* whole = std::get_if<std::int64_t>(&key))
        return Rank{0, *whole, 0, {}};
    if (const auto* real = std::get_if<double>(&key))
        return Rank{1, 0, *real, {}};
    if (const auto* text = std::get_if<std::string>(&key))
        return Rank{2, 0, 0, *text};
    return Rank{3, entry.key.asBool(), 0, {}};
}

/// An interpreter without libraries, for one module. Outside its two protected calls it uses only functions that
/// cannot raise an error of the interpreter's own.
class Reader {
public:
    DataValue run(std::string_view text) {
        if (!_lua)
            fail("not enough memory");
        if (constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF"; text.starts_with(byteOrderMark))
            text.remove_prefix(byteOrderMark.size());
        lua_sethook(lua(), interrupt, LUA_MASKCOUNT, instructionLimit);
        // The mode "t" refuses precompiled chunks. The "=" makes Lua use the rest of the name as
        // it stands, so messages begin like "line:3:".
        if (luaL_loadbufferx(lua(), text.data(), text.size(), "=line", "t") != LUA_OK ||
            lua_pcall(lua(), 0, 1, 0) != LUA_OK)
            fail("{}", lua_tostring(lua(), -1));
        if (lua_isnil(lua(), -1))
            fail("it returns nothing");
        return valueAt(-1, 0);
    }

private:
    lua_State* lua() const { return _lua.get(); }

    DataValue valueAt(int index, int depth) {
        const int type = lua_type(lua(), index);
        // Taken for texts only, and charged before the copy is made.
        const std::size_t length = type == LUA_TSTRING ? lua_rawlen(lua(), index) : 0;
        // A table that is mentioned many times is copied as often.
        if (!_allowance.take(sizeof(DataValue) + length))
            fail("not enough memory");
        switch (type) {
        case LUA_TBOOLEAN: return lua_toboolean(lua(), index) != 0;
        case LUA_TNUMBER:
            if (lua_isinteger(lua(), index))
                return std::int64_t{lua_tointeger(lua(), index)};
            return lua_tonumber(lua(), index);
        // Reached for texts only: `lua_tostring` would change a number in place, and a changed key
        // would confuse `lua_next`. The length keeps zero bytes inside a text.
        case LUA_TSTRING: return std::string(lua_tostring(lua(), index), length);
        // The index is made absolute since the loop pushes onto the stack, which would shift one
        // counted from the top.
        case LUA_TTABLE: return tableAt(lua_absindex(lua(), index), depth);
        default: fail("it holds a {}, which is no data", lua_typename(lua(), type));
        }
    }

    DataValue::Table tableAt(int index, int depth) {
        // The outermost table has depth 0, so 64 levels pass and the 65th fails. A table that
        // holds itself ends here as well. The two slots are for a key and its value.
        if (depth == depthLimit || !lua_checkstack(lua(), 2))
            fail("its tables nest too deeply, or hold themselves");
        DataValue::Table table;
        // Popping only the value leaves the key, from which `lua_next` goes on.
        for (lua_pushnil(lua()); lua_next(lua(), index) != 0; lua_pop(lua(), 1)) {
            if (lua_istable(lua(), -2))
                fail("it uses a table as a key");
            table.push_back({valueAt(-2, depth + 1), valueAt(-1, depth + 1)});
        }
        // Lua walks a table in no set order, and `DataValue::asList` needs 1, 2, 3 in turn.
        std::ranges::sort(table, {}, rank);
        return table;
    }

    Allowance _allowance;
    // Lua keeps the allowance's address, so the allowance is declared first to outlive the
    // interpreter, and a Reader must not be moved.
    Handle<lua_State, lua_close> _lua{lua_newstate(allocate, &_allowance)};
};

} // namespace

DataValue readDataModule(std::string_view name) {
    std::string path(name);
    std::ranges::replace(path, '.', '/');
    path += ".lua";
    const auto text = files().read(path, largestModule);
    try {
        return Reader().run(text);
    } catch (const Error& error) {
        fail("{}: {}", path, error.what());
    }
}

} // namespace engine
