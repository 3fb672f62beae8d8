#include "host/HostRegistry.h"

namespace engine {
namespace hostregistry {

// Never destroyed: threads that exit after main() still release their references through it.
Registry& registry() {
    static Registry* r = new Registry();
    return *r;
}

std::atomic<long>& localReferenceCount() {
    static std::atomic<long> count{0};
    return count;
}

bool hasClass(const std::string& classPath) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.byKey.lower_bound(MethodKey{classPath, std::string(), std::string()});
    return it != r.byKey.end() && std::get<0>(it->first) == classPath;
}

std::shared_ptr<const Method> findMethod(const std::string& classPath, const std::string& name,
                                         const std::string& descriptor) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.byKey.find(MethodKey{classPath, name, descriptor});
    return it == r.byKey.end() ? nullptr : it->second;
}

std::shared_ptr<const Method> methodById(jmethodID id) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.bySerial.find(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(id)));
    return it == r.bySerial.end() ? nullptr : it->second;
}

void invoke(const Method& method, const std::vector<std::string>& arguments) {
    HostCall call{method.classPath, method.name, method.descriptor, arguments};
    {
        Registry& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        r.calls.push_back(call);
    }
    if (method.handler) method.handler(call);
}

}  // namespace hostregistry
}  // namespace engine
