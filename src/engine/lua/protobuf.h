/// The scripts' module `pb`: protocol buffers to and from tables, by the descriptors that `protoc` writes.
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct lua_State;

namespace Engine {

/// The message types that one interpreter has loaded.
class LuaProtobuf {
public:
    LuaProtobuf();
    ~LuaProtobuf();

    /// Adds the types of a serialised descriptor set. Loading the same file again changes nothing.
    void load(std::string_view descriptorSet);
    std::string encode(lua_State* state, std::string_view typeName, int tableSlot);
    /// Pushes the message as a table.
    void decode(lua_State* state, std::string_view typeName, std::string_view bytes);

private:
    struct Schema;
    std::unique_ptr<Schema> schema_;
};

}  // namespace Engine
