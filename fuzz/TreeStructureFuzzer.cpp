// Loading a tree-structure file from arbitrary bytes. A level error is the
// only refusal; every node placed must hang under a node placed before it,
// one level down, and the throwing and the non-throwing readers must agree.

#include "FuzzSupport.h"

#include "content/TreeStructure.h"
#include "platform/AppError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = InputBytes(data, size);

    QList<TreeNode> passed;
    QString error;
    try {
        parseTreeStructure(input, [&passed](int index, const TreeNode& node) {
            Require(index == passed.size(), "nodes are passed out of order");
            if (node.parent < 0) {
                Require(node.depth == 0, "a top-level node is not at depth 0");
            } else {
                Require(node.parent < index, "a node's parent comes after it");
                Require(node.depth == passed[node.parent].depth + 1, "a child is not one level below its parent");
            }
            passed.append(node);
        });
    } catch (const AppError& e) {
        error = e.message();
        Require(!error.isEmpty(), "a level error without a message");
    }

    const TreeParseResult result = readTreeStructure(input);
    Require(result.error == error, "the two readers report different errors");
    Require(result.nodes.size() == passed.size(), "the two readers place different node counts");
    Require(passed.size() <= splitTreeLines(input).size(), "more nodes than lines");
    return 0;
}
