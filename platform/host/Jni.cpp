#include "host/Jni.h"

#include <cstring>
#include <vector>

#include "base/Log.h"
#include "host/HostRegistry.h"

namespace engine {
namespace {

class HostString : public _jstring {
public:
    explicit HostString(std::string text) : text(std::move(text)) {}
    std::string text;
};

class HostClass : public _jclass {
public:
    explicit HostClass(std::string path) : path(std::move(path)) {}
    std::string path;
};

}  // namespace

JNIEnv::JNIEnv(std::string threadName) : threadName_(std::move(threadName)) {}

JNIEnv::~JNIEnv() {
    if (!locals_.empty()) {
        ENGINE_LOGE("JNIEnv: thread \"%s\" ends holding %zu local references", threadName_.c_str(), locals_.size());
    }
    for (jobject ref : locals_) delete ref;
    hostregistry::localReferenceCount() -= static_cast<long>(locals_.size());
    for (const char* chars : borrowedChars_) delete[] chars;
}

jobject JNIEnv::track(jobject ref) {
    locals_.insert(ref);
    ++hostregistry::localReferenceCount();
    return ref;
}

bool JNIEnv::isLive(jobject ref, const char* operation) const {
    if (ref && locals_.count(ref)) return true;
    ENGINE_LOGE("JNIEnv: %s with a reference thread \"%s\" does not hold", operation, threadName_.c_str());
    return false;
}

jclass JNIEnv::FindClass(const char* classPath) {
    if (!classPath || !hostregistry::hasClass(classPath)) {
        ENGINE_LOGE("JNIEnv: host class [%s] not found", classPath ? classPath : "(null)");
        return nullptr;
    }
    return static_cast<jclass>(track(new HostClass(classPath)));
}

jmethodID JNIEnv::GetStaticMethodID(jclass clazz, const char* name, const char* descriptor) {
    if (!isLive(clazz, "GetStaticMethodID")) return nullptr;
    const auto* cls = dynamic_cast<const HostClass*>(static_cast<_jobject*>(clazz));
    if (!cls || !name || !descriptor) return nullptr;
    auto method = hostregistry::findMethod(cls->path, name, descriptor);
    if (!method) {
        ENGINE_LOGE("JNIEnv: host method %s.%s%s not found", cls->path.c_str(), name, descriptor);
        return nullptr;
    }
    return reinterpret_cast<jmethodID>(static_cast<uintptr_t>(method->serial));
}

void JNIEnv::CallStaticVoidMethodA(jclass clazz, jmethodID methodId, const jvalue* args) {
    if (!isLive(clazz, "CallStaticVoidMethodA")) return;
    const auto* cls = dynamic_cast<const HostClass*>(static_cast<_jobject*>(clazz));
    auto method = hostregistry::methodById(methodId);
    if (!cls || !method || method->classPath != cls->path) {
        ENGINE_LOGE("JNIEnv: call through a method id that is no longer registered");
        return;
    }
    const std::string& kinds = method->argumentKinds;
    if (!kinds.empty() && !args) {
        ENGINE_LOGE("JNIEnv: %s.%s called without its arguments", method->classPath.c_str(), method->name.c_str());
        return;
    }
    std::vector<std::string> arguments;
    for (size_t i = 0; i < kinds.size(); ++i) {
        switch (kinds[i]) {
            case 'S': {
                jobject ref = args[i].l;
                if (!ref) {
                    arguments.emplace_back();
                    break;
                }
                const auto* s = isLive(ref, "CallStaticVoidMethodA") ? dynamic_cast<const HostString*>(ref) : nullptr;
                if (!s) return;  // nothing is called with a dead or foreign argument
                arguments.push_back(s->text);
                break;
            }
            case 'I': arguments.push_back(std::to_string(args[i].i)); break;
            case 'Z': arguments.push_back(args[i].z ? "true" : "false"); break;
        }
    }
    hostregistry::invoke(*method, arguments);
}

jstring JNIEnv::NewStringUTF(const char* utf8) {
    if (!utf8) return nullptr;
    return static_cast<jstring>(track(new HostString(utf8)));
}

jsize JNIEnv::GetStringUTFLength(jstring s) {
    if (!isLive(s, "GetStringUTFLength")) return 0;
    return static_cast<jsize>(static_cast<HostString*>(static_cast<_jobject*>(s))->text.size());
}

const char* JNIEnv::GetStringUTFChars(jstring s, jboolean* isCopy) {
    if (isCopy) *isCopy = 1;
    if (!isLive(s, "GetStringUTFChars")) return nullptr;
    const auto* hs = dynamic_cast<const HostString*>(static_cast<_jobject*>(s));
    if (!hs) return nullptr;
    char* copy = new char[hs->text.size() + 1];
    std::memcpy(copy, hs->text.c_str(), hs->text.size() + 1);
    borrowedChars_.insert(copy);
    return copy;
}

void JNIEnv::ReleaseStringUTFChars(jstring, const char* chars) {
    if (!chars) return;
    auto it = borrowedChars_.find(chars);
    if (it == borrowedChars_.end()) {
        ENGINE_LOGE("JNIEnv: ReleaseStringUTFChars of text this thread did not borrow");
        return;
    }
    borrowedChars_.erase(it);
    delete[] chars;
}

void JNIEnv::DeleteLocalRef(jobject ref) {
    if (!ref) return;
    auto it = locals_.find(ref);
    if (it == locals_.end()) {
        ENGINE_LOGE("JNIEnv: DeleteLocalRef of a reference thread \"%s\" does not hold", threadName_.c_str());
        return;
    }
    locals_.erase(it);
    --hostregistry::localReferenceCount();
    delete ref;
}

}  // namespace engine
