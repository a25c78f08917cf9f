#pragma once
// Resource ids of this folder's templates.
