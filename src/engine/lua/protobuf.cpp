/*
 * Turns Lua tables into serialised protocol buffer messages and back, by reflection over types
 * that are only known at run time. Descriptor sets go into a pool, and encoding and decoding both
 * begin by creating an empty message from that pool, so a type has to be loaded before its name is
 * used. Encoding walks the table recursively into the message, checks it for missing required
 * fields and writes it out. Decoding parses the bytes, makes the same check and then builds nested
 * tables. Failures leave as exceptions, with the full name of the field or type where one is
 * known.
 */
#include "engine/lua/protobuf.h"

#include <fmt/format.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <utf8.h>
#include <lua.hpp>

#include "engine/core/error.h"
#include "engine/lua/convert.h"

namespace Engine {
namespace {

namespace pb = google::protobuf;
using Field = pb::FieldDescriptor;

/// As deep as the parser reads, which also ends the walk of a table that contains itself.
constexpr int kMaxDepth = 100;
// Decoding a map field takes five of these at one level: the message's table, the field's name,
// the map's table, the key and the value. A value that is itself a message claims a level of its
// own.
constexpr int kSlotsPerLevel = 8;

// Lua guarantees a C function only a limited number of free slots, and both directions push more
// with each level of nesting. So every level has to claim its share before it pushes anything.
void reserveLevel(lua_State* state) {
    if (!lua_checkstack(state, kSlotsPerLevel)) throw Error("the message is nested too deeply");
}

/// Fills a message from a table.
class Encoder {
public:
    explicit Encoder(lua_State* state) : state_(state) {}

    // Recurses by way of setField and store for each nested message. The slot has to be counted
    // from the bottom, because the walk pushes keys and values above it.
    void fill(pb::Message& message, int slot) {
        // The outermost message counts as level 1, so 100 levels pass and the 101st is refused. An
        // exception leaves the count raised, which has no effect since encode makes a new Encoder
        // for each call.
        if (++depth_ > kMaxDepth) throw Error(fmt::format("{} is nested too deeply", message.GetTypeName()));
        reserveLevel(state_);
        forEachPair(slot, [&](int key, int value) {
            // This stands outside the try block: a key that cannot be read as a string has no
            // field to be named after, so readPairs reports it as an entry of the table. A number
            // is read as its digits, and fails as an unknown field.
            const Field& field = fieldNamed(message, LuaStack::toString(state_, key));
            try {
                setField(message, field, value);
            } catch (const LuaMismatch& mismatch) {
                // Rethrown as a plain Error, which the handlers of the outer levels do not catch.
                // The text therefore names the innermost field only, after which come the
                // positions that the walks have added, as in "pkg.Bag.sizes: item 2: ...".
                throw Error(fmt::format("{}: {}", field.full_name(), mismatch.what()));
            }
        });
        --depth_;
    }

private:
    // LuaStack takes a plain function pointer and an untyped target, so a lambda with captures
    // cannot be passed directly. The captureless `read` restores the type of `visit`, which lives
    // in this frame until the walk is over.
    template <class Visit>
    void forEachPair(int slot, Visit visit) {
        const auto read = [](lua_State*, int key, int value, void* target) {
            (*static_cast<Visit*>(target))(key, value);
        };
        LuaStack::readPairs(state_, slot, read, &visit);
    }

    template <class Visit>
    void forEachItem(int slot, Visit visit) {
        const auto read = [](lua_State*, int item, void* target) { (*static_cast<Visit*>(target))(item); };
        LuaStack::readItems(state_, slot, read, &visit);
    }

    // Looks up the field and also refuses a second member of a oneof. Setting one member clears
    // the other, so without the check the survivor would depend on the order in which Lua walks
    // the table.
    static const Field& fieldNamed(const pb::Message& message, std::string_view name) {
        const Field* field = message.GetDescriptor()->FindFieldByName(std::string(name));
        if (!field) throw Error(fmt::format("{} has no field '{}'", message.GetTypeName(), name));
        // The "real" one leaves out the oneofs that the library makes up for proto3 `optional`
        // fields.
        const pb::OneofDescriptor* choice = field->real_containing_oneof();
        if (choice && message.GetReflection()->HasOneof(message, choice))
            throw Error(fmt::format("{} is given more than one value", choice->full_name()));
        return *field;
    }

    void setField(pb::Message& message, const Field& field, int slot) {
        // A map field counts as repeated too, so this test has to come first; otherwise the table
        // would be read as a list of entries.
        if (field.is_map()) {
            forEachPair(slot, [&](int key, int value) {
                // Reflection shows a map as a repeated field of small entry messages with a key
                // and a value field. Those two are single fields, so store sets them where it
                // would append to a list.
                pb::Message& entry = *message.GetReflection()->AddMessage(&message, &field);
                store(entry, *field.message_type()->map_key(), key);
                store(entry, *field.message_type()->map_value(), value);
            });
        } else if (field.is_repeated()) {
            forEachItem(slot, [&](int item) { store(message, field, item); });
        } else {
            store(message, field, slot);
        }
    }

    /// Sets a single field, or appends to a repeated one.
    void store(pb::Message& message, const Field& field, int slot) {
        using R = pb::Reflection;
        const R& reflection = *message.GetReflection();
        // Takes both member functions and chooses between them at run time, so that each type
        // below needs one line. The value is converted before the call, so a mismatch leaves this
        // field as it was.
        const auto put = [&](auto set, auto add, auto value) {
            (reflection.*(field.is_repeated() ? add : set))(&message, &field, std::move(value));
        };
        switch (field.cpp_type()) {
            case Field::CPPTYPE_INT32: return put(&R::SetInt32, &R::AddInt32, get<std::int32_t>(slot));
            case Field::CPPTYPE_UINT32: return put(&R::SetUInt32, &R::AddUInt32, get<std::uint32_t>(slot));
            case Field::CPPTYPE_INT64: return put(&R::SetInt64, &R::AddInt64, get<std::int64_t>(slot));
            case Field::CPPTYPE_UINT64: return put(&R::SetUInt64, &R::AddUInt64, get<std::uint64_t>(slot));
            case Field::CPPTYPE_FLOAT: return put(&R::SetFloat, &R::AddFloat, get<float>(slot));
            case Field::CPPTYPE_DOUBLE: return put(&R::SetDouble, &R::AddDouble, get<double>(slot));
            case Field::CPPTYPE_BOOL: return put(&R::SetBool, &R::AddBool, get<bool>(slot));
            case Field::CPPTYPE_ENUM: return put(&R::SetEnumValue, &R::AddEnumValue, enumerator(field, slot));
            case Field::CPPTYPE_STRING: return put(&R::SetString, &R::AddString, text(field, slot));
            case Field::CPPTYPE_MESSAGE:
                // Both calls create the nested message before its table is read. An empty table
                // thus still counts: `{child = {}}` encodes a child that is present and has no
                // fields set.
                return fill(field.is_repeated() ? *reflection.AddMessage(&message, &field)
                                                : *reflection.MutableMessage(&message, &field),
                            slot);
        }
    }

    template <class T>
    T get(int slot) const {
        return LuaConvert<T>::get(state_, slot);
    }

    // Takes an enumerator by name or by number. The Lua type decides which, so the string "7" is
    // looked up as a name and not as the number 7.
    int enumerator(const Field& field, int slot) const {
        const pb::EnumDescriptor& type = *field.enum_type();
        const bool byNumber = LuaStack::typeAt(state_, slot) == LuaType::Number;
        // Only proto3 enumerations carry numbers that they have no name for.
        if (byNumber && isProto3(field)) return get<std::int32_t>(slot);
        const auto* value =
            byNumber ? type.FindValueByNumber(get<std::int32_t>(slot)) : type.FindValueByName(get<std::string>(slot));
        if (!value)
            throw LuaMismatch(slot, fmt::format("{} has no value {}", type.full_name(), get<std::string>(slot)));
        return value->number();
    }

    // Lua strings may hold any bytes. Parsers reject a proto3 `string` field that is not UTF-8, so
    // such a value is refused here and not first by whoever reads the result. The single byte
    // 0xFF, for example, passes in a `bytes` field or a proto2 string but not in a proto3 string.
    std::string text(const Field& field, int slot) const {
        std::string value = get<std::string>(slot);
        if (field.type() == Field::TYPE_STRING && isProto3(field) && !utf8::is_valid(value.begin(), value.end()))
            throw LuaMismatch(slot, "the string is not UTF-8");
        return value;
    }

    // Goes by the file that declares the field, so one message tree may mix both syntaxes.
    static bool isProto3(const Field& field) { return field.file()->syntax() == pb::FileDescriptor::SYNTAX_PROTO3; }

    lua_State* state_;
    // Messages being filled at the moment, the outermost included.
    int depth_ = 0;
};

// Declared ahead because pushValue and pushMessage call each other for nested messages.
void pushMessage(lua_State* state, const pb::Message& message);

// A number without a name is pushed as it is, and the encoder takes it back for a proto3 field. If
// several names share a number, the one defined first is pushed.
void pushEnumerator(lua_State* state, const Field& field, int number) {
    if (const auto* value = field.enum_type()->FindValueByNumber(number)) return LuaStack::push(state, value->name());
    LuaStack::push(state, number);
}

/// Pushes a single field, or the item `index` of a repeated one.
void pushValue(lua_State* state, const pb::Message& message, const Field& field, int index = 0) {
    using R = pb::Reflection;
    const R& reflection = *message.GetReflection();
    // Both getters of a pair have to return the same type. The index is ignored for a single
    // field.
    const auto read = [&](auto single, auto repeated) {
        return field.is_repeated() ? (reflection.*repeated)(message, &field, index)
                                   : (reflection.*single)(message, &field);
    };
    const auto push = [&](auto single, auto repeated) { LuaStack::push(state, read(single, repeated)); };
    switch (field.cpp_type()) {
        case Field::CPPTYPE_INT32: return push(&R::GetInt32, &R::GetRepeatedInt32);
        case Field::CPPTYPE_UINT32: return push(&R::GetUInt32, &R::GetRepeatedUInt32);
        case Field::CPPTYPE_INT64: return push(&R::GetInt64, &R::GetRepeatedInt64);
        case Field::CPPTYPE_UINT64: return push(&R::GetUInt64, &R::GetRepeatedUInt64);
        case Field::CPPTYPE_FLOAT: return push(&R::GetFloat, &R::GetRepeatedFloat);
        case Field::CPPTYPE_DOUBLE: return push(&R::GetDouble, &R::GetRepeatedDouble);
        case Field::CPPTYPE_BOOL: return push(&R::GetBool, &R::GetRepeatedBool);
        case Field::CPPTYPE_STRING: return push(&R::GetString, &R::GetRepeatedString);
        case Field::CPPTYPE_ENUM: return pushEnumerator(state, field, read(&R::GetEnumValue, &R::GetRepeatedEnumValue));
        case Field::CPPTYPE_MESSAGE:
            // For an unset message field GetMessage returns the default instance and not null, so
            // there is always something to push.
            return pushMessage(state, field.is_repeated() ? reflection.GetRepeatedMessage(message, &field, index)
                                                          : reflection.GetMessage(message, &field));
    }
}

// Leaves one table on the stack, an empty one if the field has no items.
void pushRepeated(lua_State* state, const pb::Message& message, const Field& field) {
    const pb::Reflection& reflection = *message.GetReflection();
    const int count = reflection.FieldSize(message, &field);
    // Items are numbered and belong in the array part of the table, map entries in its hash part;
    // reserving the right one spares Lua from growing the table during the loop.
    lua_createtable(state, field.is_map() ? 0 : count, field.is_map() ? count : 0);
    for (int i = 0; i < count; ++i) {
        if (field.is_map()) {
            const pb::Message& entry = reflection.GetRepeatedMessage(message, &field, i);
            // The key goes first, since storePair expects the value on top.
            pushValue(state, entry, *field.message_type()->map_key());
            pushValue(state, entry, *field.message_type()->map_value());
            LuaStack::storePair(state);
        } else {
            pushValue(state, message, field, i);
            // Lua counts from 1, so item 0 of the field becomes item 1 of the table.
            LuaStack::storeItem(state, i + 1);
        }
    }
}

// Leaves one table on the stack, keyed by field name. It covers the fields that the type declares;
// extensions and unknown fields are left out.
void pushMessage(lua_State* state, const pb::Message& message) {
    reserveLevel(state);
    const pb::Descriptor& type = *message.GetDescriptor();
    lua_createtable(state, 0, type.field_count());
    for (int i = 0; i < type.field_count(); ++i) {
        const Field& field = *type.field(i);
        // An unset field that can tell "unset" from its default is left out, so the script reads
        // nil. Other fields always appear: an unset proto3 `int32` gives 0 and an empty list gives
        // {}. The order matters too, since HasField may not be asked about a repeated field.
        if (field.has_presence() && !message.GetReflection()->HasField(message, &field)) continue;
        LuaStack::pushString(state, field.name());
        if (field.is_repeated())
            pushRepeated(state, message, field);
        else
            pushValue(state, message, field);
        LuaStack::storePair(state);
    }
}

// The check covers nested messages as well, and the error lists what is missing. Parsing and
// writing use the library's "partial" calls, which skip this check, so both callers have to make
// it themselves.
void requireComplete(const pb::Message& message) {
    if (message.IsInitialized()) return;
    throw Error(fmt::format("{} lacks the required {}", message.GetTypeName(), message.InitializationErrorString()));
}

// Returns false for malformed bytes. No bytes at all are a valid message with nothing set.
bool parse(pb::Message& message, std::string_view bytes) {
    const pb::LogSilencer silence;  // The caller's error says it; the library would write to standard error as well.
    return message.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()));
}

// The pool reports each fault of a file separately. Only the first is kept, as later ones often
// merely follow from it.
struct FirstError final : pb::DescriptorPool::ErrorCollector {
    void AddError(const std::string& file, const std::string&, const pb::Message*, ErrorLocation,
                  const std::string& message) override {
        if (text.empty()) text = fmt::format("{}: {}", file, message);
    }

    std::string text;
};

}  // namespace

struct LuaProtobuf::Schema {
    std::unique_ptr<pb::Message> create(std::string_view typeName) {
        const pb::Descriptor* type = pool.FindMessageTypeByName(std::string(typeName));
        if (!type) throw Error(fmt::format("no message type '{}' is loaded", typeName));
        // The factory keeps the prototype and gives the same one for each later request; New makes
        // a separate message that the caller owns.
        return std::unique_ptr<pb::Message>(factory.GetPrototype(type)->New());
    }

    // Declared before the factory so that it is destroyed after it: the prototypes refer to
    // descriptors in the pool. Messages may not outlive either of them, and encode and decode keep
    // theirs local.
    pb::DescriptorPool pool;
    pb::DynamicMessageFactory factory;
};

LuaProtobuf::LuaProtobuf() : schema_(std::make_unique<Schema>()) {}
// Defined here because unique_ptr can only delete a Schema whose definition is known, and the
// header merely declares it.
LuaProtobuf::~LuaProtobuf() = default;

void LuaProtobuf::load(std::string_view descriptorSet) {
    pb::FileDescriptorSet files;
    // Empty input parses without complaint as a set with no files, hence the second test.
    if (!parse(files, descriptorSet) || files.file().empty()) throw Error("the bytes are not a descriptor set");
    // A file can only be built once its imports are in the pool, so the order within the set
    // counts. If one fails, the files before it stay loaded.
    for (const pb::FileDescriptorProto& file : files.file()) {
        FirstError error;
        if (!schema_->pool.BuildFileCollectingErrors(file, &error)) throw Error(error.text);
    }
}

std::string LuaProtobuf::encode(lua_State* state, std::string_view typeName, int tableSlot) {
    const auto message = schema_->create(typeName);
    Encoder(state).fill(*message, tableSlot);
    requireComplete(*message);

    std::string bytes;
    {
        // The stream hands its last bytes to the string only when it is destroyed. The block ends
        // both streams before `bytes` is returned.
        pb::io::StringOutputStream sink(&bytes);
        pb::io::CodedOutputStream stream(&sink);
        stream.SetSerializationDeterministic(true);  // Map entries would follow the table's hash order.
        message->SerializePartialToCodedStream(&stream);
    }
    return bytes;
}

void LuaProtobuf::decode(lua_State* state, std::string_view typeName, std::string_view bytes) {
    const auto message = schema_->create(typeName);
    if (!parse(*message, bytes)) throw Error(fmt::format("the {} bytes are not a valid {}", bytes.size(), typeName));
    // Nothing has been pushed so far, so bytes that are refused leave the Lua stack as it was.
    requireComplete(*message);
    pushMessage(state, *message);
}

}  // namespace Engine
