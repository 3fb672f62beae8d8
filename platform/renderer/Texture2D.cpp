/*
 * Gives each texture a fresh id and a copy of its image's pixels, and has the destructor report
 * that id to the registered observers.
 */
#include "renderer/Texture2D.h"

#include <algorithm>

#include "renderer/Image.h"

namespace engine {
namespace {

std::vector<Texture2D::Observer*>& observers() {
    static auto* list = new std::vector<Texture2D::Observer*>();  // lives to the end of the process
    return *list;
}

// Starts at 1 and only counts up, so no texture is given id 0.
uint64_t nextId = 1;

}  // namespace

void Texture2D::addObserver(Observer* observer) {
    // An observer is listed once however often it is added, so it hears of each freed texture
    // once.
    if (observer && std::find(observers().begin(), observers().end(), observer) == observers().end())
        observers().push_back(observer);
}

void Texture2D::removeObserver(Observer* observer) {
    auto& list = observers();
    list.erase(std::remove(list.begin(), list.end(), observer), list.end());
}

Texture2D::Texture2D() : id_(nextId++) {}

Texture2D::~Texture2D() {
    // A copy: an observer may remove itself while it hears the news.
    std::vector<Observer*> list = observers();
    for (Observer* observer : list) observer->textureFreed(id_);
}

bool Texture2D::initWithImage(const Image* image) {
    if (!image || image->isEmpty()) return false;
    pixelsWide_ = image->getWidth();
    pixelsHigh_ = image->getHeight();
    contentSize_ = Size(static_cast<float>(pixelsWide_), static_cast<float>(pixelsHigh_));
    pixels_ = image->getData();
    return true;
}

}  // namespace engine
