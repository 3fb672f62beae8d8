#include "host/HostBridge.h"

#include <atomic>
#include <map>
#include <mutex>
#include <tuple>
#include <unordered_map>

#include "base/Log.h"
#include "host/HostRegistry.h"

#ifndef LL_HOST_JAVA_PACKAGE
#define LL_HOST_JAVA_PACKAGE "org/landlords/game"
#endif

namespace engine {
namespace {

using hostregistry::Method;
using hostregistry::Registry;
using hostregistry::registry;
using MethodKey = hostregistry::MethodKey;

thread_local std::unique_ptr<JNIEnv> threadEnv;

// "(Ljava/lang/String;IZ)V" -> "SIZ"; false for anything else than those kinds and a void result.
bool parseDescriptor(const std::string& d, std::string& kinds) {
    static const std::string kString = "Ljava/lang/String;";
    kinds.clear();
    if (d.size() < 3 || d[0] != '(') return false;
    size_t i = 1;
    while (i < d.size() && d[i] != ')') {
        if (d.compare(i, kString.size(), kString) == 0) {
            kinds.push_back('S');
            i += kString.size();
        } else if (d[i] == 'I' || d[i] == 'Z') {
            kinds.push_back(d[i]);
            ++i;
        } else {
            return false;
        }
    }
    return i + 2 == d.size() && d[i] == ')' && d[i + 1] == 'V';
}

}  // namespace

std::string HostBridge::javaPackage() { return LL_HOST_JAVA_PACKAGE; }

std::string HostBridge::classPath(const std::string& className) { return javaPackage() + "/" + className; }

bool HostBridge::registerStaticMethod(const std::string& classPath, const std::string& methodName,
                                      const std::string& descriptor, HostHandler handler) {
    std::string kinds;
    if (classPath.empty() || methodName.empty() || !parseDescriptor(descriptor, kinds)) {
        ENGINE_LOGE("HostBridge: cannot register %s.%s%s", classPath.c_str(), methodName.c_str(), descriptor.c_str());
        return false;
    }
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto method =
        std::make_shared<Method>(Method{r.nextSerial++, classPath, methodName, descriptor, kinds, std::move(handler)});
    MethodKey key{classPath, methodName, descriptor};
    auto old = r.byKey.find(key);
    if (old != r.byKey.end()) r.bySerial.erase(old->second->serial);
    r.byKey[key] = method;
    r.bySerial[method->serial] = method;
    return true;
}

void HostBridge::unregisterStaticMethod(const std::string& classPath, const std::string& methodName,
                                        const std::string& descriptor) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.byKey.find(MethodKey{classPath, methodName, descriptor});
    if (it == r.byKey.end()) return;
    r.bySerial.erase(it->second->serial);
    r.byKey.erase(it);
}

void HostBridge::reset() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.byKey.clear();
    r.bySerial.clear();
    r.calls.clear();
}

std::vector<HostCall> HostBridge::recordedCalls() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.calls;
}

void HostBridge::clearRecordedCalls() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.calls.clear();
}

bool HostBridge::findStaticMethod(HostMethodInfo& info, const char* classPath, const char* methodName,
                                  const char* descriptor) {
    info = HostMethodInfo();
    if (!classPath || !methodName || !descriptor) {
        ENGINE_LOGE("HostBridge: lookup without a class, method or descriptor");
        return false;
    }
    JNIEnv* env = getEnv();
    jclass clazz = env->FindClass(classPath);
    if (!clazz) return false;
    jmethodID method = env->GetStaticMethodID(clazz, methodName, descriptor);
    if (!method) {
        env->DeleteLocalRef(clazz);
        return false;
    }
    info.env = env;
    info.classId = clazz;
    info.methodId = method;
    return true;
}

JNIEnv* HostBridge::getEnv() {
    if (!threadEnv) threadEnv.reset(new JNIEnv("native"));
    return threadEnv.get();
}

JNIEnv* HostBridge::attachCurrentThread(const char* name) {
    if (!threadEnv) threadEnv.reset(new JNIEnv(name ? name : "native"));
    return threadEnv.get();
}

void HostBridge::detachCurrentThread() { threadEnv.reset(); }

size_t HostBridge::getLocalReferenceCount() {
    long n = hostregistry::localReferenceCount().load();
    return n > 0 ? static_cast<size_t>(n) : 0;
}

HostThread::HostThread(std::function<void(JNIEnv*)> answer, std::string name)
    : thread_([answer = std::move(answer), name = std::move(name)] {
          JNIEnv* env = HostBridge::attachCurrentThread(name.c_str());
          if (answer) answer(env);
          HostBridge::detachCurrentThread();
      }) {}

HostThread::~HostThread() { join(); }

void HostThread::join() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace engine
