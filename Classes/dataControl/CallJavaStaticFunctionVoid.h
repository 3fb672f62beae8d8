#pragma once
// Calls a static void method of the host application whose arguments are all texts, through the
// engine's Java bridge. No result and no error reach the caller: a method the host lacks is
// logged by the bridge and nothing is called. Every local reference the call makes (the string
// arguments and the class) is deleted before it returns.
//
// Call it on the main thread (or on a thread attached to the host runtime): the bridge uses the
// calling thread's environment. Only the method's descriptor is logged, never the arguments,
// which may be payment codes or paths.
//
//   CallJavaStaticFunctionVoid(appActivityClassPath(), "getSerialNumber", "test_id");
//   CallJavaStaticFunctionVoid(appActivityClassPath(), "pay", productId, payCode);

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "base/Log.h"
#include "host/HostBridge.h"

// The host activity class: the host's Java package (a build setting) followed by "/AppActivity".
inline std::string appActivityClassPath() { return engine::HostBridge::classPath("AppActivity"); }

namespace javaCall {

// The bytes of one text argument. A fixed-size character field need not end in a terminator
// (a five-character pay code filling char[5]), so it is read no further than its size; a null
// pointer is sent as the empty text.
template <class T>
std::string textOf(const T& text) {
    if constexpr (std::is_array<T>::value) {
        return std::string(text, ::strnlen(text, std::extent<T>::value));
    } else if constexpr (std::is_same<T, std::string>::value) {
        return text;
    } else {
        return text ? std::string(text) : std::string();
    }
}

template <class T>
constexpr bool isText() {
    using Bare = std::decay_t<T>;
    return std::is_same<Bare, std::string>::value || std::is_same<Bare, const char*>::value ||
           std::is_same<Bare, char*>::value;
}

}  // namespace javaCall

// The argument part of the method descriptor: one "Ljava/lang/String;" per argument.
inline std::string ParamString() { return std::string(); }

template <class First, class... Rest>
std::string ParamString(const First&, const Rest&... rest) {
    static_assert(javaCall::isText<First>(), "host calls take text arguments only");
    return "Ljava/lang/String;" + ParamString(rest...);
}

// Fills one JNI value per argument with a new Java string and remembers each local reference,
// so that the caller can delete them after the call.
inline void set_jvalue(engine::JNIEnv*, engine::jvalue*, std::vector<engine::jobject>&) {}

template <class First, class... Rest>
void set_jvalue(engine::JNIEnv* env, engine::jvalue* values, std::vector<engine::jobject>& references,
                const First& first, const Rest&... rest) {
    engine::jstring text = env->NewStringUTF(javaCall::textOf(first).c_str());
    values[0].l = text;
    references.push_back(text);
    set_jvalue(env, values + 1, references, rest...);
}

template <class... Args>
void CallJavaStaticFunctionVoid(const std::string& classPath, const std::string& methodName, const Args&... args) {
    const std::string descriptor = "(" + ParamString(args...) + ")V";
    ENGINE_LOGD("call java function type: %s", descriptor.c_str());

    engine::HostMethodInfo info;
    if (!engine::HostBridge::findStaticMethod(info, classPath.c_str(), methodName.c_str(), descriptor.c_str())) {
        return;
    }
    std::vector<engine::jvalue> values(sizeof...(args));
    std::vector<engine::jobject> references;
    references.reserve(sizeof...(args));
    set_jvalue(info.env, values.data(), references, args...);
    info.env->CallStaticVoidMethodA(info.classId, info.methodId, values.data());
    for (engine::jobject reference : references) info.env->DeleteLocalRef(reference);
    info.env->DeleteLocalRef(info.classId);
}
