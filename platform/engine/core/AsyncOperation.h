#pragma once
// A running asynchronous operation (scene load, asset release).
namespace engine {

struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    int priority = 0;
};

}  // namespace engine
